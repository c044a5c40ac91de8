#pragma once

#include <QString>

#include <vector>

// Splits Swift source into coloured runs named by the keys of the source-code
// colour themes ("keyword", "string", "type", ...). Every character belongs to
// exactly one run, so a card's code never keeps a colour the theme does not know.
struct SwiftToken {
    int start = 0;
    int length = 0;
    QString colorKey;
};

// With placeholders set, "[NAME]" (capitals, digits and underscores) is a placeholder
// that an example replaces by a value at run time; snippets use them, card code does not.
std::vector<SwiftToken> highlightSwift(const QString &code, bool placeholders = false);
