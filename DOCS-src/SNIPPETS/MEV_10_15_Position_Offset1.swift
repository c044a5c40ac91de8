struct BlockView: View {
    let color: Color

    var body: some View {
        RoundedRectangle(cornerRadius: 8)
            .fill(color)
            .frame(width: 50, height: 50)
            .shadow(color: .black, radius: 3)
            .opacity(0.8)
    }
}

HStack(spacing: 20) {
    BlockView(color: .blue)
    BlockView(color: .green)
        .offset(x: [X], y: [Y])
        // The outline stays where the layout put the square.
        .overlay(Rectangle().strokeBorder(Color.gray, lineWidth: 1))
    BlockView(color: .purple)
}
