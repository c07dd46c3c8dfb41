#pragma once

// The form fields of saved bytes as qpdf reads them (`qpdf --json`), an independent reader's view of
// what a form holds. Header-only: it needs Qt's JSON reader, which the engine's tests go without.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/TestFiles.h"

namespace tolva::test {

struct QpdfField {
    std::string value;            // text as written; names with their slash ("/Yes"); empty when none
    std::string appearanceState;  // the widget's /AS, for check boxes and radio buttons
    int page = 0;                 // 1-based; 0 when qpdf finds the widget on no page
};

// One entry per widget, by the field's full name (a radio pair gives two). Empty when qpdf cannot
// read the bytes or they hold no form.
inline std::multimap<std::string, QpdfField> qpdfFormFields(const QByteArray& bytes)
{
    TempDir dir;
    const auto path = dir / "form.pdf";
    writeFile(path, {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
    const auto run = runProcess({"qpdf", "--json=2", "--json-key=acroform", path.string()});
    std::multimap<std::string, QpdfField> fields;
    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(run.output));
    // qpdf writes strings as "u:text" (or "b:hex"); names keep their slash.
    auto plain = [](const QJsonValue& value) {
        const QString text = value.toString();
        return (text.startsWith(QLatin1String("u:")) ? text.mid(2) : text).toStdString();
    };
    for (const QJsonValue& entry : json.object().value(QLatin1String("acroform")).toObject().value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = entry.toObject();
        QpdfField read;
        read.value = plain(field.value(QLatin1String("value")));
        read.appearanceState = plain(field.value(QLatin1String("annotation")).toObject().value(QLatin1String("appearancestate")));
        read.page = field.value(QLatin1String("pageposfrom1")).toInt();
        fields.emplace(plain(field.value(QLatin1String("fullname"))), read);
    }
    return fields;
}

// The widgets of the field `name` as (1-based page, value) pairs in page order: whether a field that
// spans pages still does, with its value, after a page was edited.
inline std::vector<std::pair<int, std::string>> qpdfFieldWidgets(const QByteArray& bytes, const std::string& name)
{
    std::vector<std::pair<int, std::string>> widgets;
    const auto fields = qpdfFormFields(bytes);
    for (auto [it, end] = fields.equal_range(name); it != end; ++it)
        widgets.emplace_back(it->second.page, it->second.value);
    std::sort(widgets.begin(), widgets.end());
    return widgets;
}

}  // namespace tolva::test
