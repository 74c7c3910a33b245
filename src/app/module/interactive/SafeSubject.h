#pragma once

#include <string>

namespace platform::controls {
class Label;
}

namespace app {

// Shows a server subject (HTML) in an HTML label through the safe subset only: it is
// parsed once, and the label gets that sanitised text written back as HTML, cut with
// "..." where it would grow taller than maxHeight at the given width.
void showSafeSubject(platform::controls::Label& label, const std::string& subject, double width, double maxHeight);

}  // namespace app
