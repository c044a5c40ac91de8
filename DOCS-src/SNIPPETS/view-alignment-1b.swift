    MyView().alignmentGuide([ATYPE]) { _ in [VALUE] }
