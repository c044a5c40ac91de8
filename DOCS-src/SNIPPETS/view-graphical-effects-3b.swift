// Without colorInvert() the picture keeps its colors.
Image("balloon-300")
