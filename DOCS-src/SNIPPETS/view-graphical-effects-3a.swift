Image("balloon-300")
    .colorInvert()
