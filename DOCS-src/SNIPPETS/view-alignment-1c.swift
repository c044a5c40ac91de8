    MyView().alignmentGuide([ATYPE]) { d in d[[VALUE]] }
