#include "window/OpeningWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "window/DocumentWindow.h"

namespace tolva {

OpeningWindow::OpeningWindow(const QString& fileName, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // "[*]" marks where a modified marker would go; a literal one in the name is doubled.
    QString title = fileName;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(title + QLatin1String("[*]"));
    resize(DocumentWindow::defaultSize);

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    message_ = new QLabel(tr("Opening “%1”…").arg(fileName), this);
    // The name comes from the file: shown as it stands, never as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    column->addWidget(message_);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(200);
    column->addWidget(busy, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

QString OpeningWindow::message() const
{
    return message_->text();
}

}  // namespace tolva
