#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace tolva {

// The window of a file while it is being opened: the file's name as its title and "Opening “NAME”…"
// with a busy bar, at the size of a document window, until the file has been checked and its
// document window takes its place (or the user is told why it can't be opened). Closing it stops the
// opening. It deletes itself when closed.
class OpeningWindow : public QWidget {
    Q_OBJECT

public:
    explicit OpeningWindow(const QString& fileName, QWidget* parent = nullptr);

    // What the window says.
    QString message() const;

private:
    QLabel* message_ = nullptr;
};

}  // namespace tolva
