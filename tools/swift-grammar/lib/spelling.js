'use strict';
// British spellings in the words of code a reader copies: its comments and the text of its strings.
// The code itself spells SwiftUI's names (Color, center), and its words follow them.
const { parse } = require('./grammar');

const british = [
    [/\bcolour/i, 'color'], [/\bcentre/i, 'center'], [/\bfavourite/i, 'favorite'], [/\bbehaviour/i, 'behavior'],
    [/\bgrey/i, 'gray'], [/\bneighbour/i, 'neighbor'], [/\bhonour/i, 'honor'], [/\blabour/i, 'labor'],
    [/\bflavour/i, 'flavor'], [/\bmetre/i, 'meter'], [/\blitre/i, 'liter'], [/\bcatalogue/i, 'catalog'],
    [/\b(organi|recogni|customi|initiali|normali|optimi|synchroni|visuali|summari|categori|minimi|maximi)s(e|ed|es|ing|ation)\b/i,
        'the spelling with z'],
];

const wordNodes = new Set(['comment', 'multiline_comment', 'line_str_text', 'multi_line_str_text']);

// Each British word in the comments and strings of the code: its row and the spelling to use.
function britishSpellings(code) {
    const found = [];
    const visit = node => {
        if (wordNodes.has(node.type)) {
            for (const [pattern, american] of british) {
                const m = pattern.exec(node.text);
                if (m) {
                    const row = node.startPosition.row + node.text.slice(0, m.index).split('\n').length - 1;
                    found.push({ row, text: `British spelling "${m[0]}" in code a reader copies (write ${american})` });
                }
            }
            return;
        }
        for (const child of node.children)
            visit(child);
    };
    visit(parse(code).rootNode);
    return found;
}

module.exports = { britishSpellings };
