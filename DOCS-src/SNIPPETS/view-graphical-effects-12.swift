Image("balloon-300")
    .saturation([VALUE])
