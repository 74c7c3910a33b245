#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then builds the unit
# tests once more under AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
sorvani_install_deps
export QT_QPA_PLATFORM=offscreen

sorvani_build build -DSORVANI_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

unit_tests=(platform_runtime_tests platform_display_tests platform_controls_tests platform_mvc_tests app_tests)
# Without -Werror: the main build holds the warnings, and GCC's flow warnings are not
# reliable in a sanitized build (false "may be used uninitialized" inside std::regex).
sorvani_build build-sanitize -DCMAKE_BUILD_TYPE=Sanitize -DSORVANI_WERROR=OFF -- "${unit_tests[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" \
  -R "^($(IFS='|'; echo "${unit_tests[*]}"))\$"
