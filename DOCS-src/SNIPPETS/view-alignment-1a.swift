// The stack lines up its views on their [ATYPE] guides;
// an alignmentGuide moves the guide of one view.
VStack(alignment: .[ATYPE]) {

