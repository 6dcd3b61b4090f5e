// The failure that stops a program by the suite's rule: one message box with the error's number
// and description, then a clean end. Thrown by the database layers, shown by the program frame;
// it depends on Qt Core only.
#pragma once

#include <QString>
#include <stdexcept>

namespace orvik {

struct Failure : std::runtime_error {
    Failure(int number, const QString& description)
        : std::runtime_error(description.toStdString())
        , number(number)
        , description(description)
    {
    }
    int number;
    QString description;
};

} // namespace orvik
