// Dragging controls with the mouse: the drag starts as soon as a button is pressed on a
// source, the pointer shows the drag icon until the button is released, and the drop is
// reported with the source, the target and the position in the target's frame.
//
// How a screen uses it:
//     m_drag = new DragLayer(this);
//     m_drag->addSource(EtiMChef[k], QStringLiteral("Chef"), k);   // each draggable control
//     m_drag->addTarget(EtiChef[i], QStringLiteral("Chef"), i);    // each control that takes drops
//     m_drag->onStart = [this](const DragSource& s) { ... };       // e.g. hide the dragged picture;
//                                                                  // s.grab: where the press took it
//     m_drag->onDrop = [this](const Drop& d) { ... };              // d.cancelled(): dropped elsewhere
// A drop anywhere but on a target (another control, a bare panel, outside the window) is
// reported as a cancel. onDrop runs after the drag has ended and what its icon covered has been
// drawn again, so it may pause, open a message box or show the next screen. A drop on a control inside a target (a child that is
// not a target itself) goes to that target, its position mapped into the target's frame.
// Drag-and-drop exercises use DragExercise (dragexercise.h), which adds the label marking.
// Tests drive drags with DragDriver (testsupport/dragdriver.h) instead of the mouse.
#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace orvik {

/// A draggable control: the control, its array (family, group) and its index in it; during
/// a drag also the point where the press took it, in its frame (to keep it under the pointer).
struct DragSource {
    QWidget* widget = nullptr;
    QString group;
    int index = 0;
    QPoint grab;
};

/// A control that takes drops, named the same way.
struct DropTarget {
    QWidget* widget = nullptr;
    QString group;
    int index = 0;
};

/// Where a drag ended: on a target, or nowhere (a cancel).
struct Landing {
    QWidget* target = nullptr; // a registered target, or null
    QPoint position; // in the target's frame, in pixels
};

/// One ended drag, as the drop handler receives it.
struct Drop {
    DragSource source;
    DropTarget target; // target.widget is null for a cancel
    QPoint position; // in the target's frame, in pixels
    bool cancelled() const { return target.widget == nullptr; }
};

class DragLayer : public QObject {
    Q_OBJECT
public:
    /// Sources get the suite's pointing hand, drags the suite's drag icon (a hand holding a card).
    explicit DragLayer(QObject* parent);
    ~DragLayer() override;

    void addSource(QWidget* widget, const QString& group, int index);
    void addTarget(QWidget* widget, const QString& group, int index);

    /// The picture under the pointer during a drag, and the point of it that is the pointer's tip.
    void setDragIcon(const QPixmap& icon, QPoint hotSpot);
    /// The pointer shown while the mouse is over a source.
    void setSourcePointer(const QCursor& pointer);

    /// Runs when a drag starts, before the pointer leaves the source.
    std::function<void(const DragSource&)> onStart;
    /// Runs once the drag has ended, with the drop or the cancel.
    std::function<void(const Drop&)> onDrop;

    /// The whole drag from a source, as a press at `grab` (in its frame) starts it: onStart,
    /// the drag itself, then onDrop. Does nothing for a control that is not a source.
    void drag(QWidget* source, QPoint grab);

    /// Where a drop at pos (in window's frame) lands: the target under it or the target that
    /// holds the control under it, the position mapped into the target's frame; no target
    /// when there is none (hidden controls are not under any point).
    Landing landingAt(QWidget* window, QPoint pos) const;

    /// What the drag itself does between its start and its end: by default the toolkit's drag
    /// with the drag icon. Tests put a stand-in here (see DragDriver).
    using Runner = std::function<Landing(const DragSource&)>;
    void setRunner(Runner runner) { m_runner = std::move(runner); }

    bool isSource(const QWidget* w) const { return m_sources.contains(w); }
    bool isTarget(const QWidget* w) const { return m_targets.contains(w); }
    DragSource source(const QWidget* w) const { return m_sources.value(w); }
    DropTarget target(const QWidget* w) const { return m_targets.value(w); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Landing runToolkitDrag(const DragSource& source);
    /// Draws again, at once, what lay under the drag icon where the drag ended.
    void redrawUnderDragIcon() const;
    void forget(QObject* widget);

    QHash<const QWidget*, DragSource> m_sources;
    QHash<const QWidget*, DropTarget> m_targets;
    QPixmap m_icon;
    QPoint m_hotSpot;
    QCursor m_pointer;
    Runner m_runner;
    Landing m_landing; // the drop of the toolkit drag under way
    bool m_dragging = false;
};

} // namespace orvik
