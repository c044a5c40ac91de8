ZStack {
    Image("clouds-300")
    Image("balloon-300")
        .blendMode(.[MODE])
}
.padding(25)
