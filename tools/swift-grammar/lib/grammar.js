'use strict';
// Where tree-sitter's Swift grammar cannot read a piece of code.
const Parser = require('tree-sitter');
const Swift = require('tree-sitter-swift');

const parser = new Parser();
parser.setLanguage(Swift);

// Each check reads the same block in turn: the last tree is kept for the next.
let last = { code: null, tree: null };

function parse(code) {
    if (last.code !== code)
        // The binding reads long inputs in pieces; a buffer larger than the code reads it in one.
        last = { code, tree: parser.parse(code, undefined, { bufferSize: Math.max(32 * 1024, 2 * code.length) }) };
    return last.tree;
}

function shortText(text) {
    const line = text.split('\n')[0].trim();
    return line.length > 50 ? line.slice(0, 50) + '…' : line;
}

// One finding per place: a token the grammar does not expect (row and text), or one it misses.
function parseErrors(code) {
    const errors = [];
    const visit = node => {
        if (node.isMissing) {
            errors.push({ row: node.startPosition.row, text: `missing "${node.type}"` });
            return;
        }
        if (node.type === 'ERROR') {
            errors.push({ row: node.startPosition.row, text: `the Swift grammar cannot read "${shortText(node.text)}"` });
            return;
        }
        if (!node.hasError)
            return;
        for (const child of node.children)
            visit(child);
    };
    visit(parse(code).rootNode);
    return errors;
}

module.exports = { parse, parseErrors };
