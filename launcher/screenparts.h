// Pieces the launcher's screens share: window sizes, textured backgrounds, label styles.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

namespace orvik::launcher {

enum class Border {
    FixedSingle, // caption, close box, fixed size
    ToolWindow,  // small caption, close box, no icon, not in the task bar
};

/// The client area of a window whose outer size (caption and border included) is given in twips.
QSize clientSize(int widthTwips, int heightTwips, Border border);

/// Gives a top-level screen its fixed client size, its border kind and its caption.
void setUpWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips, Border border);

/// Text colour, font and alignment of a label that lets its parent's background show through.
void styleLabel(QLabel* label, const QColor& colour, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);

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
