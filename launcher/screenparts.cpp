#include "screenparts.h"

#include "pictures.h"
#include "units.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace orvik::launcher {

QSize clientSize(int widthTwips, int heightTwips, Border border)
{
    // A fixed single border takes 3 pixels a side and the caption 20; a tool window's caption is 16.
    constexpr int side = 45;
    const int caption = border == Border::ToolWindow ? 240 : 300;
    return { px(widthTwips - 2 * side), px(heightTwips - 2 * side - caption) };
}

void setUpWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips, Border border)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint;
    if (border == Border::ToolWindow)
        flags |= Qt::Tool;
    else
        flags |= Qt::Window | Qt::WindowSystemMenuHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize(widthTwips, heightTwips, border));
    // Centred on the screen (a dialog without owner centres itself again when shown).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), window->size());
        place.moveCenter(screen->availableGeometry().center());
        window->move(place.topLeft());
    }
}

void styleLabel(QLabel* label, const QColor& colour, const QFont& font, Qt::Alignment alignment)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(false);
}

Texture::Texture(const QColor& colour, const QString& pictureName)
    : m_colour(colour)
    , m_tile(orvik::picture(pictureName))
{
}

void Texture::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, m_colour);
    if (!m_tile.isNull())
        painter.drawTiledPixmap(area, m_tile);
}

TexturedPanel::TexturedPanel(const QColor& colour, const QString& pictureName, QWidget* parent)
    : QWidget(parent)
    , m_texture(colour, pictureName)
{
}

void TexturedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_texture.paint(painter, rect());
}

FramedScreen::FramedScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips,
    const QColor& colour, QWidget* parent)
    : QDialog(parent)
    , m_background(colour, QStringLiteral("launcher/fond_guide"))
{
    setObjectName(name);
    setUpWindow(this, caption, widthTwips, heightTwips, Border::ToolWindow);
    setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25));
}

void FramedScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_background.paint(painter, rect());
    constexpr int width = 4;
    constexpr int inset = 4 + width / 2;
    painter.setPen(QPen(bgr(0x80), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

} // namespace orvik::launcher
