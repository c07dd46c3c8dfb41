#pragma once

#include <utility>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tolva {

// What the inspector's grouped form is made of: sections, each an optional header over a rounded
// group of rows separated by hairlines. A row is a title with its value, or a widget of its own
// (the colour swatches, the note editor, a button). Values come from the document and are shown
// as plain text, never as markup.
class InspectorSection : public QWidget {
    Q_OBJECT

public:
    // How a value that does not fit is cut: at its end, or in its middle (a long program name).
    enum class Elide { none, middle };

    explicit InspectorSection(const QString& header = {}, QWidget* parent = nullptr);

    QString header() const;
    void setHeader(const QString& header);

    void addRow(const QString& title, const QString& value, Elide elide = Elide::none);
    void addWidget(QWidget* widget);
    // Takes every row out (their widgets go too).
    void clearRows();
    // The title and value rows, in order, as they stand.
    std::vector<std::pair<QString, QString>> rows() const;

private:
    QLabel* header_ = nullptr;
    QWidget* group_ = nullptr;
    QVBoxLayout* groupLayout_ = nullptr;
};

namespace inspectorText {

// A date in the user's locale with the month abbreviated and without the weekday ("Dec 18, 2026"),
// and a time in the locale's short style.
QString abbreviatedDate(const QDate& date, const QLocale& locale = QLocale());
QString abbreviatedDateTime(const QDateTime& dateTime, const QLocale& locale = QLocale());

}  // namespace inspectorText
}  // namespace tolva
