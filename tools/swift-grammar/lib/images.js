'use strict';
// A playground that loads pictures by name runs only with those pictures: the paragraph right before it
// says, in one sentence, that its images come with the example.

const named = /\b(?:Image\(\s*(?:decorative:\s*)?|NSImage\(\s*named:\s*|\bimage:\s*)"([^"\\\n]+)"/g;

// A name the code computes: Image(imageName), NSImage(named: name), Image(item.image).
const computed = /\b(?:Image|NSImage)\(\s*(?:named:\s*|decorative:\s*)?(?![A-Za-z]+:)(?!")[A-Za-z_$][\w.$]*\s*[,)]/g;

// The names the code loads images by; "a computed name" for each call whose name is not written out.
function imageNames(code) {
    const names = [...code.matchAll(named)].map(m => m[1]);
    if (computed.test(code))
        names.push('a computed name');
    computed.lastIndex = 0;
    return [...new Set(names)];
}

// The paragraph that stands right before a block whose fence is on line `fence` (0-based), or ''.
function paragraphBefore(lines, fence) {
    let i = fence - 1;
    while (i >= 0 && lines[i].trim() === '')
        --i;
    const text = [];
    for (; i >= 0 && lines[i].trim() !== '' && !/^(==|```|\[)/.test(lines[i]); --i)
        text.unshift(lines[i]);
    return text.join(' ');
}

// Findings for the playgrounds of a page whose paragraph before them does not say where their pictures come from.
function unexplainedImages(pageText, blocks) {
    const lines = pageText.split('\n');
    const faults = [];
    for (const block of blocks) {
        if (block.kind !== 'playground')
            continue;
        const names = imageNames(block.code);
        if (names.length === 0)
            continue;
        if (!/\b(images?|pictures?)\b(?:[^.;]|\.(?=\S))*\bwith the example\b/i.test(paragraphBefore(lines, block.line - 2)))
            faults.push({
                line: block.line - 1,
                text: `the playground loads images by name (${names.join(', ')}), and the paragraph before it `
                    + 'does not say that they come with the example',
            });
    }
    return faults;
}

module.exports = { imageNames, paragraphBefore, unexplainedImages };
