'use strict';
// Words of a page about where a playground's code stands: the playground shows it above its
// picture and controls, never beside them.

function misplacedCodeFaults(pageText) {
    const faults = [];
    let inFence = false;
    pageText.split('\n').forEach((line, i) => {
        if (line.startsWith('```'))
            inFence = !inFence;
        else if (!inFence && /\b(code|snippet) (beside|next to|to the (left|right) of)\b/i.test(line))
            faults.push({ line: i + 1, text: 'says the code stands beside its example; a playground shows it above' });
    });
    return faults;
}

module.exports = { misplacedCodeFaults };
