Image("balloon-300")
    .opacity([VALUE])
