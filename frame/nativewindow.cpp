#include "nativewindow.h"

#include "pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <vector>

#ifdef ORVIK_WITH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace orvik {

#ifdef ORVIK_WITH_XCB

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known; // the server keeps an atom for good once made
    if (known.isEmpty()) {
        // The names the frame uses, asked all at once: one wait for the server, not one each.
        static const char* const used[] = { "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED",
            "_NET_FRAME_EXTENTS", "_NET_WM_NAME", "UTF8_STRING" };
        xcb_intern_atom_cookie_t asked[std::size(used)];
        for (std::size_t i = 0; i < std::size(used); ++i)
            asked[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(used[i])), used[i]);
        for (std::size_t i = 0; i < std::size(used); ++i)
            if (Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, asked[i], nullptr), &std::free); reply)
                known.insert(used[i], reply->atom);
    }
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    known.insert(name, reply->atom);
    return reply->atom;
}

/// The 32-bit values of a window's property, empty when it has none.
QList<quint32> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr; // a window that is gone has no property
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), &error), &std::free);
    std::free(error);
    QList<quint32> values;
    if (!reply || reply->format != 32 || reply->type != type)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values << data[i];
    return values;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    // With one screen (several monitors share one), its root, known without asking the server.
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (xcb_setup_roots_length(setup) == 1)
        return xcb_setup_roots_iterator(setup).data->root;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

/// Whether a window manager that follows the usual conventions is running: the window it
/// names on the root points to itself (a manager that has ended leaves no such window).
bool managerRunning(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> named = property(c, root, check, XCB_ATOM_WINDOW);
    return !named.isEmpty() && property(c, named.first(), check, XCB_ATOM_WINDOW) == named;
}

/// Whether pixels of a window of this visual are laid out in the server's images as
/// QImage::Format_RGB32 lays them out in the program's memory: depth 24 true colour with the usual
/// masks, 32 bits a pixel, the same byte order.
bool laidOutAsRgb32(xcb_connection_t* c, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool sameOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
        ? setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST
        : setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    bool fourBytes = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            fourBytes = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!sameOrder || !fourBytes)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                        && v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
    return false;
}

} // namespace

std::optional<QMargins> frameMarginsBeforeShowing(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c || !window->isWindow())
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    if (!managerRunning(c, root))
        return QMargins(); // nothing will frame the window
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request))
        return std::nullopt;

    // The manager answers by setting the frame's extents on the window (left, right, top, bottom).
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, id, extents);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // A manager answers within a few milliseconds; one that does not is not waited for long.
    for (int waited = 0; waited < 200; waited += 2) {
        const QList<quint32> e = property(c, id, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4)
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        QThread::msleep(2);
    }
    return std::nullopt;
}

bool windowManagerRunning()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return !screen || managerRunning(c, screen->root);
}

void clearCaption(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c || !window->isWindow())
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8, 0, "");
    xcb_flush(c);
}

bool windowSystemDrawsBackgrounds()
{
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    return screen && laidOutAsRgb32(c, screen->root_visual);
}

namespace {

/// Sets the background of window `id` (of `size` pixels) over connection `c`; true once the
/// server has taken it.
bool sendBackground(xcb_connection_t* c, xcb_window_t id, QSize size, QRgb colour, PictureRows& picture)
{
    // Asked now, answered by the time the pixels have gone: no wait of its own.
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, id);

    // The whole background in one pixmap the server keeps: the picture, and the colour around it.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const xcb_void_cookie_t pixmapMade
        = xcb_create_pixmap_checked(c, 24, pixmap, id, uint16_t(size.width()), uint16_t(size.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t foreground = colour & 0xFFFFFF;
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &foreground);
    const int width = std::min(picture.size().width(), size.width());
    const int height = std::min(picture.size().height(), size.height());
    const xcb_rectangle_t around[] = {
        { int16_t(width), 0, uint16_t(size.width() - width), uint16_t(size.height()) },
        { 0, int16_t(height), uint16_t(width), uint16_t(size.height() - height) },
    };
    xcb_poly_fill_rectangle(c, pixmap, gc, 2, around);

    // The picture's rows a band at a time, each band in one request the server takes.
    const qsizetype line = qsizetype(picture.size().width()) * 4;
    const qsizetype largest = qsizetype(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int bandRows = int(std::clamp<qsizetype>(largest / line, 1, 64));
    std::vector<quint32> band(std::size_t(picture.size().width()) * std::size_t(bandRows));
    for (int y = 0; y < height;) {
        const int rows = picture.read(std::min(bandRows, height - y), reinterpret_cast<uchar*>(band.data()), line);
        if (rows == 0) { // damaged pixels: the colour shows there
            const xcb_rectangle_t rest { 0, int16_t(y), uint16_t(width), uint16_t(height - y) };
            xcb_poly_fill_rectangle(c, pixmap, gc, 1, &rest);
            break;
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(picture.size().width()), uint16_t(rows), 0,
            int16_t(y), 0, 24, uint32_t(rows * line), reinterpret_cast<const uint8_t*>(band.data()));
        y += rows;
    }
    xcb_free_gc(c, gc);

    // A window of another kind of visual, or no room for the pixmap in the server: the window
    // paints its background itself.
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesAsked, nullptr), &std::free);
    xcb_generic_error_t* error = xcb_request_check(c, pixmapMade);
    if (error || !attributes || !laidOutAsRgb32(c, attributes->visual)) {
        if (!error)
            xcb_free_pixmap(c, pixmap);
        std::free(error);
        xcb_flush(c);
        return false;
    }
    // The window takes the pixmap as its background; the server keeps it as long as the window.
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(c, pixmap);
    xcb_clear_area(c, 0, id, 0, 0, 0, 0); // shown at once where the window is already on the screen
    // Done when the server says so: a window shown afterwards shows its background at once.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

} // namespace

WindowSystemBackground::WindowSystemBackground(QWidget* window, QRgb colour, const QString& picture, QSize pictureSize)
{
    const QSize size = window->size();
    if (!window->isWindow() || !windowSystemDrawsBackgrounds() || window->devicePixelRatio() != 1 || size.isEmpty()
        || size.width() > 0x7FFF || size.height() > 0x7FFF)
        return;
    const auto id = xcb_window_t(window->winId());
    m_sending = std::thread([this, id, size, colour, picture, pictureSize] {
        // A connection of its own: the program's is the program's thread's alone.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c)) {
            PictureRows rows(picture, pictureSize);
            m_set = rows.isValid() && rows.isOpaque() && sendBackground(c, id, size, colour, rows);
        }
        xcb_disconnect(c);
    });
}

#else

bool windowSystemDrawsBackgrounds()
{
    return false;
}

WindowSystemBackground::WindowSystemBackground(QWidget*, QRgb, const QString&, QSize)
{
}

std::optional<QMargins> frameMarginsBeforeShowing(QWidget*)
{
    return std::nullopt;
}

bool windowManagerRunning()
{
    return true;
}

void clearCaption(QWidget*)
{
}

#endif

WindowSystemBackground::~WindowSystemBackground()
{
    wait();
}

bool WindowSystemBackground::wait()
{
    if (m_sending.joinable())
        m_sending.join();
    return m_set;
}

} // namespace orvik
