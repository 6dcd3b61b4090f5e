// Small controls the screens are made of: labels and pictures that answer a click.
#pragma once

#include <QLabel>

namespace orvik {

/// A label that reports a left click (labels often serve as buttons on these screens).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A picture from pictures/, drawn at a given size, that reports a left click.
class PictureLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    PictureLabel(const QString& pictureName, QSize size, QWidget* parent = nullptr);
    /// Shows the named picture at the label's size; an empty name shows no picture.
    void setPictureName(const QString& pictureName);
    QString pictureName() const { return m_name; }

private:
    QString m_name;
};

} // namespace orvik
