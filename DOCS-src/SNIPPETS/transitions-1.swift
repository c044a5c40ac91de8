@State private var show = true

Button(show ? "Remove" : "Insert") {
    withAnimation(.easeInOut(duration: [DUR])) {
        show.toggle()
    }
}

if show {
    RoundedRectangle(cornerRadius: 10)
        .fill(Color.red)
        .frame(width: 60, height: 50)
        .transition(.identity)
}
