// The `sorvani` executable: reads the command line, makes the Qt application,
// the runtime's services and the window, and starts the club client in it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/KavloAppMainAndroid.h"
#include "app/core/AppServices.h"
#include "app/core/MainConfigManager.h"
#include "app/core/UIManager.h"
#include "app/core/mainconfig/ApplicationConfig.h"
#include "app/device/NativeServiceConfig.h"
#include "platform/qt/CommandLine.h"
#include "platform/qt/DesktopAppQuery.h"
#include "platform/qt/DesktopPushService.h"
#include "platform/qt/DesktopSocialShare.h"
#include "platform/qt/DialogAnswers.h"
#include "platform/qt/QtCamera.h"
#include "platform/qt/QtCredentialStore.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtImagePicker.h"
#include "platform/qt/QtLocationService.h"
#include "platform/qt/QtNativeTextEditorFactory.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/qt/QtWebViewFactory.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/RunScript.h"
#include "platform/qt/ScriptRunner.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/HttpNetworkProbe.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/PrivateFiles.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StartupTrace.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/SqliteLocalStore.h"

namespace {
using platform::qt::CommandLine;
namespace runtime = platform::runtime;

// Exit code of a command line we do not understand.
constexpr int kUsageExit = 2;
// The network probe asks a large public site's home page unless --probe names another address.
constexpr const char* kDefaultProbeUrl = "https://www.baidu.com/";

// The services the app reaches through the runtime, made before the app's single
// instances and ending after them. The window's widget goes first, while the event
// loop's last work is done.
struct Services {
  explicit Services(const platform::qt::WindowOptions& windowOptions)
      : window(application, windowOptions), textEditors(window) {}
  runtime::Scheduler scheduler;
  runtime::NativeApplication application;
  platform::qt::QtFontRegistry fonts;
  platform::qt::QtImageCodec images;
  platform::qt::QtRasterizer rasterizer;
  platform::qt::QtWindow window;
  platform::qt::QtNativeTextEditorFactory textEditors;  // line and text edits laid over the window
};

// The phone's device services as this desktop gives them; like the services, they outlive the app's instances.
struct DeviceServices {
  DeviceServices(Services& s, const runtime::Settings& settings)
      : webViews(s.window),
        answers(settings.dialogAnswers),
        dialogs(s.window, answers),
        imagePicker(s.window, answers, s.images),
        canOpenUrl(settings.installedApps),
        share(s.scheduler),
        location(settings.position),
        push(settings.dataDir) {}
  platform::qt::QtWebViewFactory webViews;
  platform::qt::DialogAnswers answers;  // for scripted and headless runs
  platform::qt::QtDialogs dialogs;
  platform::qt::QtImagePicker imagePicker;
  platform::qt::QtUrlOpener urlOpener;
  platform::qt::DesktopAppQuery canOpenUrl;
  platform::qt::DesktopSocialShare share;
  platform::qt::QtLocationService location;
  platform::qt::DesktopPushService push;
  platform::qt::QtCamera camera;
};

// The saved data store, the secrets, the club server's client and the network probe.
struct StoreAndNetwork {
  StoreAndNetwork(runtime::Scheduler& scheduler, const runtime::Settings& settings)
      : localStore(settings.dataDir), credentials(settings.dataDir), http(scheduler),
        probe(http, scheduler, settings.probe) {}
  runtime::SqliteLocalStore localStore;  // with the first-start mark
  platform::qt::QtCredentialStore credentials;  // the keyring, else a private file in the data folder
  platform::qt::QtHttpClient http;
  runtime::HttpNetworkProbe probe;
};

// Ends the app's single instances when it goes. Declared after the services they
// reach, it goes before them; the document class, declared after it, goes first.
struct AppServicesScope {
  AppServicesScope() = default;
  AppServicesScope(const AppServicesScope&) = delete;
  AppServicesScope& operator=(const AppServicesScope&) = delete;
  ~AppServicesScope() { app::AppServices::shutDown(); }
};

// Whether the run writes diagnostics lines, for the line of Qt's own shutdown.
bool debugRun = false;

// Runs inside the Qt application's destructor: by then the app's instances have ended.
void reportQtShutdown() {
  if (debugRun) runtime::writeDiagnostic("[Qt] application shut down");
}

// A list setting from the environment (";"-separated), for scripted runs.
std::vector<std::string> environmentList(const char* name) {
  const char* text = std::getenv(name);
  return text ? platform::qt::DialogAnswers::split(text) : std::vector<std::string>{};
}

// The map web service's base address from SORVANI_MAP_URL (a demo or test run points it
// at the demo server, so that map pages stay on this machine); only a web address with
// a host is taken, and it gets its closing "/".
void mapServiceFromEnvironment() {
  const char* text = std::getenv("SORVANI_MAP_URL");
  if (!text || !*text) return;
  std::string url = text;
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web || url.find("://") + 3 >= url.size()) {
    runtime::writeDiagnostic("SORVANI_MAP_URL is no web address; the map pages keep their service");
    return;
  }
  if (url.back() != '/') url += '/';
  app::NativeServiceConfig::mapServiceBaseUrl = url;
}

// A packaged file as bytes; a missing one is empty and says so.
runtime::Bytes readPackaged(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) {
    runtime::writeDiagnostic("packaged file missing: " + path);
    return {};
  }
  const QByteArray data = f.readAll();
  return runtime::Bytes(data.begin(), data.end());
}

// Milliseconds since this process began (the kernel's start time has a 10 ms grain).
double msSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) startTicks = std::stoull(field);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The peak resident memory so far, in kB (VmHWM), or -1.
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

// Start-up phases on standard error, for bench/startup.sh; the frame that first shows
// news rows also reports the peak resident memory.
void enableStartupTrace() {
  runtime::StartupTrace::enable(msSinceProcessStart, [](std::string_view phase, double ms) {
    std::fprintf(stderr, "startup: %.*s %.1f ms\n", int(phase.size()), phase.data(), ms);
    if (phase.ends_with(" painted")) std::fprintf(stderr, "startup: peak-rss %ld kB\n", peakResidentKb());
  });
  runtime::StartupTrace::mark("main");
}

// The data folder holds the member's login and reading: theirs alone (0700).
std::string ensureDir(const QString& path) {
  const std::string absolute = QDir(path).absolutePath().toStdString();
  if (const std::string error = platform::runtime::makePrivateFolder(absolute); !error.empty())
    platform::runtime::writeDiagnostic("data folder: " + error);
  return absolute;
}
// The client's run inside the Qt application: everything of ours is made here and has
// ended when this returns, before the Qt application does.
int runClient(const CommandLine& options, const runtime::Settings& settings,
              const platform::qt::WindowOptions& windowOptions, std::vector<platform::qt::ScriptCommand> script) {
  Services services(windowOptions);
  auto& window = services.window;
  platform::display::Rasterizer::setInstance(&services.rasterizer);
  platform::qt::QtTextEngine::install();
  services.application.setExitHandler([](int code) { QCoreApplication::exit(code); });
  platform::qt::QtTimeSource timeSource(services.scheduler);
  DeviceServices device(services, settings);
  StoreAndNetwork storeAndNetwork(services.scheduler, settings);

  runtime::Runtime r;
  r.scheduler = &services.scheduler;
  r.application = &services.application;
  r.fonts = &services.fonts;
  r.images = &services.images;
  r.host = &window;
  r.webViews = &device.webViews;
  r.dialogs = &device.dialogs;
  r.imagePicker = &device.imagePicker;
  r.urlOpener = &device.urlOpener;
  r.canOpenUrl = &device.canOpenUrl;
  r.share = &device.share;
  r.location = &device.location;
  r.push = &device.push;
  r.camera = &device.camera;
  r.textEditors = &services.textEditors;
  r.localStore = &storeAndNetwork.localStore;
  r.credentials = &storeAndNetwork.credentials;
  r.http = &storeAndNetwork.http;
  r.probe = &storeAndNetwork.probe;
  r.settings = settings;
#ifdef NDEBUG
  r.device.isDebugger = options.debug;
#else
  r.device.isDebugger = true;  // a debug build is a debugger runtime
#endif
  r.device.os = "Linux";
  r.device.manufacturer = "Linux";
  r.device.fullScreenWidth = options.width;
  r.device.fullScreenHeight = options.height;
  r.device.visibleBounds = {0, 0, double(options.width), double(options.height)};
  if (const QScreen* screen = QGuiApplication::primaryScreen()) r.device.dpi = screen->physicalDotsPerInch();
  debugRun = r.device.isDebugger;
  runtime::Runtime::install(r);

  std::unique_ptr<platform::qt::ScriptRunner> runner;
  if (!script.empty()) {
    platform::qt::ScriptRunOptions runOptions;
    runOptions.quitAtEnd = options.headless;
    // A scripted run reaches a screen by its id as the app's own buttons do; the application
    // module is installed first, as the application tab's first show installs it.
    runOptions.showScreen = [](const std::string& id) {
      app::MainConfigManager::getInstance().addConfig<app::ApplicationConfig>();
      app::UIManager::getInstance().showScreen(id);
    };
    runner = std::make_unique<platform::qt::ScriptRunner>(window, services.application, services.scheduler,
                                                          std::move(script), runOptions);
  }

  app::PackagedResources resources;
  resources.startPicture = readPackaged(settings.assetsDir + "/startup.jpg");
  resources.fontData = readPackaged(settings.fontFile);
  const runtime::Bytes config = readPackaged(settings.assetsDir + "/config.json");
  resources.configText.assign(config.begin(), config.end());

  int code = 0;
  {
    AppServicesScope appServices;
    app::KavloAppMainAndroid document(std::move(resources));
    // The packaged application's load-complete notification, on the loop's first turn.
    services.scheduler.setTimeout(0, [&document] { document.onLoadComplete(); });

    window.show();
    timeSource.start();
    code = QApplication::exec();
    runner.reset();
    device.webViews.shutDown();  // the pages and their session go while the engine still runs
    window.shutDown();
    // Every saved value is already on disk: the exit flow leaves the front first, which
    // saves the data store, and each local-store change is its own committed transaction.
  }
  // Nothing of ours reaches the runtime's services or the rasterizer after this.
  runtime::Runtime::install(runtime::Runtime{});
  platform::display::Rasterizer::setInstance(nullptr);
  std::fflush(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::QtWebViewFactory::prepareProcess();  // before the Qt application exists
  const CommandLine::Parsed parsed = CommandLine::parse(std::vector<std::string>(argv, argv + argc));
  if (!parsed.ok()) {
    std::fprintf(stderr, "sorvani: %s\n%s\n(sorvani --help lists every option)\n", parsed.error.c_str(),
                 CommandLine::usage().c_str());
    return kUsageExit;
  }
  if (parsed.options.showHelp) {
    // Before the Qt application, so that the help needs no display.
    std::fputs(CommandLine::helpText().c_str(), stdout);
    return 0;
  }
  CommandLine options = parsed.options;
  if (options.startupTrace) enableStartupTrace();
  if (options.headless) qputenv("QT_QPA_PLATFORM", "offscreen");  // before the application picks its platform

  QApplication qtApp(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("sorvani"));
  qAddPostRoutine(reportQtShutdown);

  // A script is checked before anything starts, so that a typo costs no run.
  std::vector<platform::qt::ScriptCommand> script;
  if (!options.script.empty()) {
    QFile f(QString::fromStdString(options.script));
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "sorvani: cannot read the script %s\n", options.script.c_str());
      return kUsageExit;
    }
    const QByteArray text = f.readAll();
    auto read = platform::qt::RunScript::parse(std::string_view(text.constData(), size_t(text.size())));
    if (!read.ok()) {
      std::fprintf(stderr, "sorvani: %s: %s\n", options.script.c_str(), read.error.c_str());
      return kUsageExit;
    }
    script = std::move(read.commands);
  } else if (!options.shot.empty()) {
    script = platform::qt::ScriptRunner::shotOnly(options.shot);
  }

  runtime::Settings& settings = options.settings;
  settings.dataDir = ensureDir(settings.dataDir.empty()
                                   ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                   : QString::fromStdString(settings.dataDir));
  if (settings.assetsDir.empty())
    settings.assetsDir = (QCoreApplication::applicationDirPath() + QStringLiteral("/assets")).toStdString();
  settings.dialogAnswers = environmentList("SORVANI_DIALOG_ANSWERS");
  settings.installedApps = environmentList("SORVANI_INSTALLED_APPS");
  mapServiceFromEnvironment();

  platform::qt::WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.fitToScreen = !options.headless;
  if (settings.probe.empty()) settings.probe = kDefaultProbeUrl;
  return runClient(options, settings, windowOptions, std::move(script));
}
