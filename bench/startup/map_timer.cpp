// Starts a program on the X display and prints how many milliseconds pass
// until its first top-level window is mapped, then ends it (SIGTERM).
//   startup_map_timer PROGRAM [ARGUMENT...]   prints "<ms> <width>x<height>"
// Watching the root window's map events costs the program nothing and has no
// polling delay, unlike asking the display for named windows in a loop.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int fail(const char* what) {
    std::fprintf(stderr, "startup_map_timer: %s\n", what);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return fail("usage: startup_map_timer PROGRAM [ARGUMENT...]");
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display))
        return fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display, root, XCB_CW_EVENT_MASK, &events);
    // A round trip, so the selection holds before the program starts.
    std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return fail("cannot start the program");
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    int result = 1;
    pollfd watch{xcb_get_file_descriptor(display), POLLIN, 0};
    while (nowMs() - start < 30000) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return fail("the program ended before it showed a window");
        poll(&watch, 1, 50);
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(display), &std::free);
        while (event) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                // Menus and tooltips bypass the window manager; a window does not.
                if (!map->override_redirect) {
                    const double elapsed = nowMs() - start;
                    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                        xcb_get_geometry_reply(display, xcb_get_geometry(display, map->window),
                                               nullptr),
                        &std::free);
                    std::printf("%.1f %dx%d\n", elapsed, geometry ? geometry->width : 0,
                                geometry ? geometry->height : 0);
                    result = 0;
                    break;
                }
            }
            event.reset(xcb_poll_for_event(display));
        }
        if (result == 0)
            break;
    }
    if (result != 0)
        fail("no window within 30 s");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(display);
    return result;
}
