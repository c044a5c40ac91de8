Image("balloon-300")
    .brightness([VALUE])
