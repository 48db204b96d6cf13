#pragma once

// The rule's texts as the Slayer window shows them: the rule writes English, which serves as the
// key to each text's translation, so that the rule itself knows nothing of languages.

#include <QString>

#include <string_view>

// A text that the rule returns (a message, a caption), in the program's language.
QString translatedRuleText(std::string_view english);

// The warning for a field that does not convert, naming the field by its label as shown.
QString translatedFieldWarning(const QString &label);
