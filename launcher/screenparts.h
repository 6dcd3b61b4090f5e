// Pieces the launcher's screens share: lines in twips, textured backgrounds and the framed guidance screens.
#pragma once

#include "dressing.h"

#include <QColor>
#include <QDialog>
#include <QLine>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace orvik::launcher {

/// A line given in twips, in pixels.
inline QLine pixelLine(const QLine& twips)
{
    return QLine(px(twips.x1()), px(twips.y1()), px(twips.x2()), px(twips.y2()));
}

/// A background colour covered by a picture repeated over the whole area.
class Texture {
public:
    Texture(const QColor& colour, const QString& pictureName);
    void paint(QPainter& painter, const QRect& area) const;

private:
    QColor m_colour;
    QPixmap m_tile;
};

/// A picture panel with its own textured background.
class TexturedPanel : public QWidget {
public:
    TexturedPanel(const QColor& colour, const QString& pictureName, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Texture m_texture;
};

/// The small guidance screens: a tool window of fixed size, a colour under a light picture,
/// and a dark red frame 4 pixels wide inside the edge.
class FramedScreen : public QDialog {
public:
    FramedScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips,
        const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Texture m_background;
};

} // namespace orvik::launcher
