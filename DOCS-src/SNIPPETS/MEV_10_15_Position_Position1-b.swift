struct BlockView: View {
    let color: Color

    var body: some View {
        Circle()
            .fill(color)
            .frame(width: 50, height: 50)
            .opacity(0.8)
    }
}

HStack(spacing: 0) {
    BlockView(color: .blue)
    BlockView(color: .green)
        // The positioned view takes all the space it is offered;
        // its center goes to the point given.
        .position(x: [X], y: [Y])
        .overlay(Rectangle().strokeBorder(Color.gray, lineWidth: 1))
    BlockView(color: .purple)
}
.overlay(Rectangle().strokeBorder(Color.green, lineWidth: 1))
