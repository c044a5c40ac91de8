// Without colorInvert() the picture keeps its colours.
Image("balloon-300")
