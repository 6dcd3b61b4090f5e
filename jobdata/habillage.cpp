#include "habillage.h"

#include "units.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace orvik::jobdata {

void peindre(QWidget* w, quint32 texte, quint32 fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, bgr(texte));
    p.setColor(QPalette::Window, bgr(fond));
    p.setColor(QPalette::Text, bgr(texte));
    p.setColor(QPalette::Base, bgr(fond));
    p.setColor(QPalette::ButtonText, bgr(texte));
    p.setColor(QPalette::Button, bgr(fond));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void peindreTexte(QWidget* w, quint32 texte)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, bgr(texte));
    w->setPalette(p);
    w->setAutoFillBackground(false);
}

void habiller(QLabel* label, const QFont& font, quint32 texte, quint32 fond, bool bordure, Qt::Alignment align)
{
    label->setFont(font);
    peindre(label, texte, fond);
    label->setAlignment(align);
    label->setWordWrap(true);
    if (bordure) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
}

QGroupBox* cadreLegende(const QString& legende, quint32 fond, quint32 couleurLegende, const QFont& font, QWidget* parent)
{
    auto* cadre = new QGroupBox(legende, parent);
    cadre->setFont(font);
    // The caption is drawn on the border, in its own colour, over the frame's background.
    cadre->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #808080; margin-top: 0px;"
                                        " padding-top: 0px; }"
                                        "QGroupBox::title { subcontrol-origin: padding; left: 6px; top: 1px;"
                                        " color: %2; background-color: %1; }")
            .arg(bgr(fond).name(), bgr(couleurLegende).name()));
    return cadre;
}

QFrame* cadrePlein(quint32 fond, QWidget* parent)
{
    auto* cadre = new QFrame(parent);
    peindre(cadre, 0x000000, fond);
    return cadre;
}

QFrame* ligne(quint32 couleur, QWidget* parent)
{
    auto* l = new QFrame(parent);
    peindre(l, couleur, couleur);
    return l;
}

void placer(QWidget* w, const QString& nom, int left, int top, int width, int height)
{
    w->setObjectName(nom);
    w->setGeometry(twipsRect(left, top, width, height));
}

} // namespace orvik::jobdata
