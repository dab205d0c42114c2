#pragma once

#include <QString>
#include <QStringList>

namespace lumiko {

// What assistive technology (a screen reader) is told about the controls: their names and
// what they do, in English and Polish. Kept apart from the phrase table, whose rows are the
// texts drawn on the screen. Texts with "%1" take the control's state.
class AccessiblePhrases {
public:
    // Text of key in lang ("en" or "pl"; any other language gets English); "" for a key
    // that is not in the table.
    static QString text(const QString &lang, const QString &key);
    // Every key, in the table's order.
    static QStringList keys();
};

} // namespace lumiko
