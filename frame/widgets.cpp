#include "widgets.h"

#include "pictures.h"

#include <QMouseEvent>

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

void PictureLabel::setPictureName(const QString& pictureName)
{
    m_name = pictureName;
    if (pictureName.isEmpty())
        clear();
    else
        setPixmap(orvik::picture(pictureName, size()));
}

} // namespace orvik
