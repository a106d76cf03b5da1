#include "runner/engine_project.h"
#include "runner/main_window.h"
#include "runner/native_plugins.h"

#include <cstdlib>

int main(int argc, char** argv)
{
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
