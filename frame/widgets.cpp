#include "widgets.h"

#include "pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace orvik {

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

PictureLabel::PictureLabel(QWidget* parent)
    : ClickLabel(parent)
{
}

PictureLabel::PictureLabel(const QString& pictureName, QSize size, QWidget* parent)
    : ClickLabel(parent)
{
    resize(size);
    setPictureName(pictureName);
}

PictureLabel::~PictureLabel() = default;

// Above this many pixels a picture is drawn at each paint rather than kept as pixels.
static constexpr int LargePicturePixels = 256 * 256;

void PictureLabel::setPictureName(const QString& pictureName)
{
    m_name = pictureName;
    m_large = false;
    m_drawing.reset();
    clear();
    if (pictureName.isEmpty())
        return;
    if (width() * height() > LargePicturePixels) {
        if (hasPictureImage(pictureName, size())) {
            m_large = true;
        } else {
            auto drawing = std::make_unique<QSvgRenderer>(pictureResource(pictureName));
            m_large = drawing->isValid();
            if (m_large)
                m_drawing = std::move(drawing);
        }
        update();
    } else {
        setPixmap(orvik::picture(pictureName, size()));
    }
}

bool PictureLabel::showsPicture() const
{
    return m_large || !pixmap().isNull();
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    if (!m_large) {
        ClickLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_drawing)
        m_drawing->render(&painter, QRectF(rect()));
    else
        painter.drawImage(rect(), pictureImage(m_name, size()));
}

} // namespace orvik
