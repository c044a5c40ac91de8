'use strict';
// What the blocks of a page declare and use, so that each playground can be held to what it declares
// itself and what the page's shared code (its plain Swift blocks) declares for every playground.
const { parse } = require('./grammar');

const typeDeclarations = new Set(['class_declaration', 'protocol_declaration']);

function typeName(node) {
    const name = node.childForFieldName('name');
    return name ? name.text.replace(/<.*$/, '') : '';
}

// The member names a type's body declares: properties, functions, cases and nested types.
function membersOf(body) {
    const members = new Set();
    for (const child of body ? body.namedChildren : []) {
        if (child.type === 'property_declaration') {
            for (const pattern of child.childrenForFieldName('name')) {
                const bound = pattern.childForFieldName('bound_identifier');
                if (bound)
                    members.add(bound.text);
            }
        } else if (child.type === 'function_declaration' || typeDeclarations.has(child.type)) {
            members.add(typeName(child));
        } else if (child.type === 'enum_entry') {
            for (const name of child.childrenForFieldName('name'))
                members.add(name.text);
        }
    }
    return members;
}

// A block's top-level types with their members (extensions add theirs), the types it only extends and every name it declares
// anywhere (types, functions, properties, parameters, cases).
function declarationsOf(code) {
    const root = parse(code).rootNode;
    const types = new Map();
    const extended = new Set(); // types declared elsewhere that the block extends
    const functions = new Set(); // top-level functions
    for (const node of root.namedChildren) {
        if (node.type === 'function_declaration')
            functions.add(typeName(node));
        if (!typeDeclarations.has(node.type))
            continue;
        const name = typeName(node);
        if (node.child(0).type === 'extension')
            extended.add(name);
        const members = types.get(name) || new Set();
        for (const member of membersOf(node.childForFieldName('body')))
            members.add(member);
        types.set(name, members);
    }
    const names = new Set();
    const uses = [];
    const visit = node => {
        if (node.type === 'navigation_suffix') {
            const suffix = node.childForFieldName('suffix');
            if (suffix)
                uses.push({ member: true, name: suffix.text, row: suffix.startPosition.row });
            return;
        }
        if (node.type === 'value_argument_label')
            return;
        if (node.type === 'simple_identifier' || node.type === 'type_identifier') {
            const field = node.parent && fieldOf(node);
            if (field === 'name' || field === 'bound_identifier')
                names.add(node.text);
            else
                uses.push({ member: false, name: node.text, row: node.startPosition.row });
            return;
        }
        for (const child of node.namedChildren)
            visit(child);
    };
    visit(root);
    return { types, extended, functions, names, uses };
}

function fieldOf(node) {
    const parent = node.parent;
    for (let i = 0; i < parent.childCount; ++i)
        if (parent.child(i).id === node.id)
            return parent.fieldNameForChild(i);
    return null;
}

// Findings for the playgrounds of a page: a member of a shared type that the declaration the block
// uses does not have, and a name that only another card's block declares.
function sharedDeclarationFaults(blocks) {
    const read = blocks.map(block => ({ block, ...declarationsOf(block.code) }));
    const shared = read.filter(r => r.block.kind === 'swift');
    const sharedTypes = new Map();
    const sharedNames = new Set();
    for (const r of shared) {
        for (const [name, members] of r.types)
            sharedTypes.set(name, new Set([...(sharedTypes.get(name) || []), ...members]));
        for (const name of r.names)
            sharedNames.add(name);
    }
    const declaredOnPage = new Map(); // top-level type or function -> card of the first block declaring it
    for (const r of read)
        for (const name of r.types.keys())
            if (!declaredOnPage.has(name) && !r.extended.has(name))
                declaredOnPage.set(name, r.block.card);
    for (const r of read)
        for (const name of r.functions)
            if (!declaredOnPage.has(name))
                declaredOnPage.set(name, r.block.card);

    const faults = [];
    for (const r of read) {
        if (r.block.kind !== 'playground')
            continue;
        const at = row => r.block.line + row;
        for (const [type, sharedMembers] of sharedTypes) {
            const own = r.types.get(type);
            const members = own || sharedMembers;
            const everyForm = new Set([...sharedMembers]);
            for (const other of read)
                for (const member of other.types.get(type) || [])
                    everyForm.add(member);
            const memberOfOtherType = name => [...r.types].some(([t, m]) => t !== type && m.has(name));
            for (const use of r.uses) {
                if (!use.member || members.has(use.name) || !everyForm.has(use.name) || memberOfOtherType(use.name))
                    continue;
                faults.push({
                    line: at(use.row),
                    text: `".${use.name}" is no member of the ${type} this block uses (${own ? 'its own' : 'the shared one'})`,
                });
            }
        }
        const reported = new Set();
        for (const use of r.uses) {
            if (use.member || !declaredOnPage.has(use.name) || r.names.has(use.name) || sharedNames.has(use.name)
                || reported.has(use.name))
                continue;
            reported.add(use.name);
            faults.push({
                line: at(use.row),
                text: `uses ${use.name}, which neither this block nor the page's shared code declares `
                    + `(the card "${declaredOnPage.get(use.name)}" does)`,
            });
        }
    }
    return faults;
}

module.exports = { declarationsOf, sharedDeclarationFaults };
