// Measures from outside, on the X server, what a user waits for: the time from starting a
// program until its window is completely drawn (its map, then the last Damage report on it
// before a quiet spell), the program's peak resident memory at that moment, and the time from
// a click on Rank Me until the message box is drawn. Kestrine, its main window written in plain
// Qt (the floor it is judged against) and a one-label program (the floor of any Qt window with
// text) are started in rounds of three, so that all three meet the same machine.
//
// Usage: xbench RUNS KESTRINE PLAINWINDOW FLOOR   (in an X session with a window manager)

#include "benchstats.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

constexpr auto quietSpell = std::chrono::milliseconds(300);
constexpr auto giveUpAfter = std::chrono::seconds(20);

[[noreturn]] void die(const std::string &why)
{
    std::fprintf(stderr, "xbench: %s\n", why.c_str());
    std::exit(1);
}

struct Window
{
    std::optional<Clock::time_point> lastDamage;
};

// The X connection, watching every top-level window that is created for every rectangle drawn
// into it.
class Server
{
public:
    Server()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            die("cannot connect to the X server");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the X server has no Damage extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_discard_reply(m_c, xcb_damage_query_version(m_c, 1, 1).sequence);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }
    ~Server() { xcb_disconnect(m_c); }

    // Takes the events that have come, waiting at most `wait` for the first.
    void pump(std::chrono::milliseconds wait)
    {
        pollfd fd {xcb_get_file_descriptor(m_c), POLLIN, 0};
        poll(&fd, 1, int(wait.count()));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            handle(event);
            std::free(event);
        }
        if (xcb_connection_has_error(m_c))
            die("lost the X server");
    }

    // The next window with this title, once completely drawn: mapped, drawn into, and then left
    // alone for the quiet spell. Returns it with the time of the last drawing.
    std::pair<xcb_window_t, Clock::time_point> waitForDrawn(const std::string &title)
    {
        const auto deadline = Clock::now() + giveUpAfter;
        xcb_window_t found = 0;
        while (Clock::now() < deadline) {
            pump(std::chrono::milliseconds(20));
            if (!found) {
                for (auto &[id, window] : m_windows) {
                    if (window.lastDamage && !m_seen.count(id) && viewable(id)
                        && titleOf(id) == title)
                        found = id;
                }
            }
            if (found) {
                const Window &window = m_windows[found];
                if (window.lastDamage && Clock::now() - *window.lastDamage >= quietSpell) {
                    m_seen.insert(found);
                    return {found, *window.lastDamage};
                }
            }
        }
        die("no window '" + title + "' was drawn");
    }

    void waitForUnmap(xcb_window_t id)
    {
        const auto deadline = Clock::now() + giveUpAfter;
        while (viewable(id) && Clock::now() < deadline)
            pump(std::chrono::milliseconds(20));
        if (viewable(id))
            die("a window did not close");
    }

    // Clicks at a point given in the window's own pixels.
    void click(xcb_window_t window, int x, int y)
    {
        auto *place = xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, window, m_root, int16_t(x), int16_t(y)), nullptr);
        if (!place)
            die("cannot place the click");
        xcb_test_fake_input(
            m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, place->dst_x, place->dst_y, 0);
        std::free(place);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_flush(m_c);
    }

    void type(const std::string &keys)
    {
        for (const char key : keys) {
            const uint32_t keysym = key == '\t' ? 0xff09 : key == '\n' ? 0xff0d : uint32_t(key);
            const xcb_keycode_t code = keycodeOf(keysym);
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        }
        xcb_flush(m_c);
    }

    int heightOf(xcb_window_t window)
    {
        auto *geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (!geometry)
            die("cannot read a window's size");
        const int height = geometry->height;
        std::free(geometry);
        return height;
    }

private:
    void handle(xcb_generic_event_t *event)
    {
        const auto now = Clock::now();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->override_redirect)
                return;
            // Watched from its creation, before anything can be drawn into it, to its
            // destruction, which is told to its own listeners once it is reparented.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_c, created->window, XCB_CW_EVENT_MASK, &mask);
            xcb_damage_create(
                m_c, xcb_generate_id(m_c), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(m_c);
            m_windows[created->window];
        } else if (type == XCB_DESTROY_NOTIFY) {
            // The server hands the ids of a client that has gone to the next one.
            const xcb_window_t id = reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window;
            m_windows.erase(id);
            m_seen.erase(id);
        } else if (type == m_damageEvent) {
            auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (auto it = m_windows.find(damage->drawable); it != m_windows.end())
                it->second.lastDamage = now;
        }
    }

    // Mapped, with every ancestor: what the window manager and the user see. Window managers
    // unmap and map again while they reparent, so the events alone would mislead.
    bool viewable(xcb_window_t window)
    {
        auto *attributes
            = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return mapped;
    }

    std::string titleOf(xcb_window_t window)
    {
        auto *reply = xcb_get_property_reply(m_c,
            xcb_get_property(m_c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        std::string title;
        if (reply) {
            title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                size_t(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return title;
    }

    xcb_keycode_t keycodeOf(uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto *map = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            die("cannot read the keyboard map");
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int code = 0; code < count; ++code) {
            if (syms[code * map->keysyms_per_keycode] == keysym) {
                std::free(map);
                return xcb_keycode_t(setup->min_keycode + code);
            }
        }
        std::free(map);
        die("no key types " + std::to_string(keysym));
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, Window> m_windows;
    std::set<xcb_window_t> m_seen;
};

class Process
{
public:
    explicit Process(const std::string &program)
    {
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        started = Clock::now();
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            die("cannot start " + program);
    }
    ~Process()
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

    long peakResidentKiB() const { return ::peakResidentKiB(m_pid); }

    // CPU time the process has run so far, all its threads: steadier than the wall clock,
    // for finding where the time goes.
    double cpuMilliseconds() const
    {
        double total = 0;
        const std::string tasks = "/proc/" + std::to_string(m_pid) + "/task/";
        for (int tid = m_pid; tid < m_pid + 64; ++tid) {
            std::ifstream schedstat(tasks + std::to_string(tid) + "/schedstat");
            double ns = 0;
            if (schedstat >> ns)
                total += ns / 1e6;
        }
        return total;
    }

    Clock::time_point started;

private:
    pid_t m_pid = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5)
        die("usage: xbench RUNS KESTRINE PLAINWINDOW FLOOR");
    const int runs = std::atoi(argv[1]);
    const std::string kestrine = argv[2];
    constexpr std::array<const char *, 3> titles {"Kestrine", "Plain Qt", "Floor"};
    Server server;

    Measure start, memory, cpu;
    for (int run = 0; run < runs; ++run) {
        for (const Program program : startOrder(run)) {
            const size_t index = size_t(program);
            Process process(argv[2 + index]);
            const auto [window, drawn] = server.waitForDrawn(titles[index]);
            of(start, program).push_back(milliseconds(drawn - process.started));
            of(memory, program).push_back(double(process.peakResidentKiB()) / 1024);
            of(cpu, program).push_back(process.cpuMilliseconds());
        }
    }

    // Rank Me, with the Slayer window open and a match typed in. The client areas lie below
    // the menu bars; Slayer is at 84,68 of the main window's, Rank Me at 56,152 of the Slayer's.
    std::vector<double> rankMe;
    {
        Process process(kestrine);
        const auto [main, drawn] = server.waitForDrawn("Kestrine");
        server.click(main, 84, server.heightOf(main) - 244 + 68);
        const auto [slayer, slayerDrawn] = server.waitForDrawn("Slayer");
        server.type("20\t25\t22\t3");
        const int menuBar = server.heightOf(slayer) - 186;
        for (int run = 0; run < runs; ++run) {
            const auto clicked = Clock::now();
            server.click(slayer, 56, menuBar + 152);
            const auto [box, boxDrawn] = server.waitForDrawn("Your rank");
            rankMe.push_back(milliseconds(boxDrawn - clicked));
            server.type("\n");
            server.waitForUnmap(box);
        }
    }

    constexpr double startBudget = 1.03;
    constexpr double memoryBudget = 1.03;
    constexpr double rankMeBudget = 16;
    const double rankMeMedian = median(rankMe);
    std::printf("Start until the window is completely drawn:\n");
    judge("ms", start, startBudget);
    printMedians("CPU time by then", "ms", cpu);
    std::printf("Peak resident memory at that moment:\n");
    judge("MiB", memory, memoryBudget);
    std::printf("Click on Rank Me until the message box is drawn:\n");
    report("Kestrine", "ms", rankMe);
    std::printf("  budget under %.0f ms: %s\n", rankMeBudget, verdict(rankMeMedian < rankMeBudget));
    return 0;
}
