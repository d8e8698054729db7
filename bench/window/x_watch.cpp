/*
 * Speaks to the X server over one xcb connection to find the window a process maps, time what is
 * drawn into it, click, resize it and copy its pixels. watchWindowOf has to succeed before
 * nextDamage, resize or grab has a window to work on, since it sets the m_window and m_damage they
 * share. The waiting loops empty xcb's event queue first and sleep in waitReadable only once it is
 * dry. Events and replies come from xcb as malloc'ed blocks, so each is read before it is freed
 * here.
 */
#include "bench/window/x_watch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace bench {

XWatch::XWatch(const char* display)
{
    m_connection = xcb_connect(display, nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be
    // disconnected. The null left behind is what isConnected reports.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // On the root window this mask delivers the map events of its direct children, the top-level
    // windows watchWindowOf waits for.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);

    const char name[] = "_NET_WM_PID";
    // The length leaves out the closing null: 12 bytes of array, 11 of name. The 0 before it has
    // the server create the atom if no client has yet.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
    m_pidAtom = atom ? atom->atom : 0;
    std::free(atom);

    const xcb_query_extension_reply_t* damage
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    // The server hands out extension event numbers at run time, so the code to compare with is its
    // base plus the offset.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The damage extension wants the version agreed before its other requests. The reply is waited
    // for and dropped unread.
    std::free(xcb_damage_query_version_reply(m_connection,
        xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_flush(m_connection);
}

XWatch::~XWatch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

std::optional<pid_t> XWatch::pidOf(xcb_window_t window)
{
    // Asks for one 32-bit unit. A window without the property gives a value of length 0 and a
    // vanished window gives no reply; both end as an empty result.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<pid_t> pid;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_property_value(reply), 4);
        pid = static_cast<pid_t>(value);
    }
    std::free(reply);
    return pid;
}

bool XWatch::waitReadable(Clock::time_point deadline)
{
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0)
        return false;
    pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    // The cast cuts off fractions of a millisecond, so one is added back: with 0.4 ms left the
    // count is 0 and poll sleeps up to 1 ms instead of spinning.
    return poll(&fd, 1, static_cast<int>(left.count()) + 1) > 0;
}

bool XWatch::watchWindowOf(pid_t pid, Clock::time_point deadline)
{
    forgetWindow();
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event) {
            // Reached only with an empty queue, so events already read are handled even when the
            // deadline has passed.
            if (xcb_connection_has_error(m_connection) || !waitReadable(deadline))
                return false;
            continue;
        }
        // The mask strips the top bit, which marks events sent by another client.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window
            = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        // An empty pid compares unequal to any value, so windows that do not name their process
        // are passed over.
        if (!mapped || pidOf(window) != pid)
            continue;
        m_window = window;
        m_damage = xcb_generate_id(m_connection);
        // At this level each drawing is reported as it happens, with no need to subtract the
        // damage between events.
        xcb_damage_create(m_connection, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
            m_connection, xcb_get_geometry(m_connection, m_window), nullptr);
        m_originX = geometry ? geometry->x : 0;
        m_originY = geometry ? geometry->y : 0;
        std::free(geometry);
        dropCreationReport();
        return true;
    }
}

void XWatch::dropCreationReport()
{
    // The server answers a new damage object on a mapped window by reporting the whole window
    // at once, before the geometry reply: queued already, and no drawing of the client's.
    constexpr uint8_t kMoreFollow = 0x80;
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection)) {
        const bool own = (event->response_type & 0x7f) == m_damageEvent
            && reinterpret_cast<xcb_damage_notify_event_t*>(event)->damage == m_damage;
        // The report may come as several rectangles; the one without the flag ends it. Level is
        // read before the event is freed.
        const bool last
            = own && !(reinterpret_cast<xcb_damage_notify_event_t*>(event)->level & kMoreFollow);
        std::free(event);
        if (last)
            return;
    }
}

void XWatch::forgetWindow()
{
    if (m_damage)
        xcb_damage_destroy(m_connection, m_damage);
    m_damage = 0;
    m_window = 0;
    // No reply is awaited here, so without the flush the destroy request could sit in xcb's
    // buffer.
    xcb_flush(m_connection);
}

std::optional<Damage> XWatch::nextDamage(Clock::time_point deadline)
{
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event) {
            if (xcb_connection_has_error(m_connection) || !waitReadable(deadline))
                return std::nullopt;
            continue;
        }
        // Stamped when the event is taken off the queue, not when the server drew, so a caller
        // that reads late gets a late time.
        const auto at = Clock::now();
        std::optional<Damage> damage;
        if ((event->response_type & 0x7f) == m_damageEvent) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            // Reports still queued from an earlier damage object carry another id and are skipped.
            if (notify->damage == m_damage)
                damage = Damage { at, notify->area.x, notify->area.y, notify->area.width,
                    notify->area.height };
        }
        std::free(event);
        if (damage)
            return damage;
    }
}

int XWatch::drainUntilQuiet(std::chrono::milliseconds quiet, Clock::time_point deadline)
{
    int count = 0;
    // Each drawing starts the quiet period afresh. With 50 ms of quiet and drawings at 10 and 40
    // ms, the wait ends near 90 ms and returns 2.
    while (nextDamage(std::min(deadline, Clock::now() + quiet)))
        ++count;
    return count;
}

void XWatch::press(int x, int y)
{
    // The pointer has to move first, because a button event takes place wherever the pointer
    // stands.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
}

void XWatch::release()
{
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
}

void XWatch::resize(int width, int height)
{
    // The server reads the values in the order of the mask's bits: x, y, width, height.
    const uint32_t values[] = { 0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height) };
    xcb_configure_window(m_connection, m_window,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
            | XCB_CONFIG_WINDOW_HEIGHT,
        values);
    xcb_flush(m_connection);
}

std::optional<Picture> XWatch::grab()
{
    xcb_get_geometry_reply_t* geometry
        = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_window), nullptr);
    if (!geometry)
        return std::nullopt;
    Picture picture { geometry->width, geometry->height, {} };
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0,
            static_cast<uint16_t>(picture.width), static_cast<uint16_t>(picture.height), ~0U),
        nullptr);
    // A depth-24 window comes as 32 bits a pixel, the byte order the server's.
    const auto count = static_cast<std::size_t>(picture.width) * picture.height;
    // The copy below relies on this size: 800 by 600 is 480000 pixels and must come as 1920000
    // bytes.
    if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image)) != 4 * count) {
        std::free(image);
        return std::nullopt;
    }
    picture.pixels.resize(count);
    std::memcpy(picture.pixels.data(), xcb_get_image_data(image), 4 * count);
    // The fourth byte is padding with no set meaning; clearing it lets pictures be compared by
    // value.
    for (uint32_t& pixel : picture.pixels)
        pixel &= 0xffffffU;
    std::free(image);
    return picture;
}

} // namespace bench
