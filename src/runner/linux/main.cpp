#include "runner/engine_project.h"
#include "runner/main_window.h"
#include "runner/native_plugins.h"

#include <cstdlib>
#include <malloc.h>

namespace {

// Pictures of a whole page come and go by the megabyte, painted on several threads. Under the allocator's sliding
// threshold they end up inside the threads' heaps, whose freed space is seldom handed back; above a fixed one each is
// mapped on its own and returned whole when it goes.
constexpr int ownMappingFrom = 256 * 1024;

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    const EngineProject project{.entryArguments = {argv + 1, argv + argc}};
    HostviewEngine* engine = project.createEngine();
    const ViewController controller(hostview_controller_create(MainWindow::width, MainWindow::height, engine));
    if (!controller)
        return EXIT_FAILURE;

    RegisterNativePlugins(engine);
    hostview_controller_place_window(controller.get(), MainWindow::title, MainWindow::x, MainWindow::y,
                                     MainWindow::width, MainWindow::height);
    const auto show = [](void* shown) { hostview_controller_show_window(static_cast<HostviewController*>(shown)); };
    hostview_engine_on_next_frame(engine, show, controller.get());
    hostview_controller_force_redraw(controller.get());

    hostview_controller_run(controller.get());
    return EXIT_SUCCESS;
}
