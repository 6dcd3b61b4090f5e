// Small controls the screens are made of: labels for texts of any length, labels and pictures
// that answer a click.
#pragma once

#include <QLabel>
#include <memory>

class QSvgRenderer;
class QTextLayout;

namespace orvik {

/// The label of every text a screen shows, whatever its length (texts read from the database
/// too). It shows its plain text as a QLabel does, with two differences: a word longer than a
/// line (a pasted web address) is broken inside the label instead of running past both edges,
/// and a text that does not fit ends its last visible line with "…", so that nothing is cut
/// without a sign. text() is always the text as given.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);

    /// The lines the label shows for its text at its present size, as painted: a line cut
    /// short ends with "…". Empty when the label shows a picture or rich text.
    QStringList shownLines() const;
    /// Where those lines are drawn, in the label's coordinates: the smallest rectangle around
    /// their characters. Empty when the label shows a picture or rich text.
    QRect shownTextRect() const;
    /// The height the label needs to show every line of its text at its present width, its
    /// border, margins and indents included; its present height when it shows a picture or
    /// rich text.
    int textHeight() const;

    /// Keeps the text this many pixels from the left and right edges of the label's contents
    /// (inside its border): a text that would come closer wraps, or is cut with "…". The border
    /// stays where it is.
    void setSidePadding(int pixels);
    /// A centred line is centred on what it shows: the blanks at its start, which the text
    /// keeps, do not push it aside. Off by default.
    void setCentreOnVisibleText(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        QRectF box;       // where the line is drawn
        int layoutLine;   // the laid-out line drawn as it is, or -1 for `text`
    };
    bool showsPlainText() const;
    QRect textArea() const;
    /// Lays the text out in lines of `width` pixels; returns their height.
    qreal layOut(QTextLayout& layout, int width) const;
    QList<Line> layoutLines(QTextLayout& layout) const;

    int m_sidePadding = 0;
    bool m_centreOnVisibleText = false;
};

/// A label that reports a left click (labels often serve as buttons on these screens).
class ClickLabel : public TextLabel {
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
/// Small pictures are kept as pixels; large ones (backgrounds) are drawn from their
/// drawing at each paint, so that a program does not hold megabytes of pixels twice.
/// A disabled picture looks the same as an enabled one; it only stops answering the mouse.
class PictureLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    PictureLabel(const QString& pictureName, QSize size, QWidget* parent = nullptr);
    ~PictureLabel() override;
    /// Shows the named picture at the label's size; an empty name shows no picture.
    void setPictureName(const QString& pictureName);
    QString pictureName() const { return m_name; }
    /// Whether a picture is shown (an unknown name shows none).
    bool showsPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    bool m_large = false; // drawn at each paint, not kept as pixels
    std::unique_ptr<QSvgRenderer> m_drawing; // made at the first paint of a size without pixels
};

} // namespace orvik
