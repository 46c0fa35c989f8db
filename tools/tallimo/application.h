// The converter's application object, made only when the run needs it.
//
// An exchange-rate download waits in the application's event loop, and the
// listings and the help read what Qt keeps in it. A conversion of other
// quantities needs none of it, and making it (with the event dispatcher and
// the locale's text codec behind it) is a good part of such a short run. So
// the converter sets the locale as the application would, and makes the
// application itself at the first step that needs it. Where making it
// would change more than that (arguments that Qt takes for itself, a
// locale that Qt 6 switches to UTF-8), it is made at once, as before.
#pragma once

namespace TallimoCli
{
class Application
{
public:
    // argc and argv stay valid for the object's lifetime, as for a
    // QCoreApplication; one object at a time.
    Application(int &argc, char **argv);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;
};

// Makes the application object, if it is not there yet, and quiets the
// library's messages about exchange rates, which the converter words itself.
void ensureApplication();
} // namespace TallimoCli
