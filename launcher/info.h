// "Info sur le produit": what the suite is, in a few lines.
#pragma once

#include "screenparts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvik::launcher {

class Info : public QDialog {
public:
    explicit Info(QWidget* parent = nullptr);

    void Form_Load();
    void Commande1_Click();

    QLabel* Etiquette1 = nullptr;
    QPushButton* Commande1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Texture m_background;
};

/// The guidance screens' frame: a dark red border 4 pixels wide inside the window's edge.
void paintGuidanceBorder(QPainter& painter, const QRect& area);

} // namespace orvik::launcher
