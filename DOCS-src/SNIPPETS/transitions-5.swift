@State private var show = true

Button(show ? "Remove" : "Insert") {
    withAnimation(.linear(duration: [DUR])) {
        show.toggle()
    }
}

if show {
    RoundedRectangle(cornerRadius: 10)
        .fill(Color.green)
        .frame(width: 60, height: 50)
        .transition(.opacity)
}
