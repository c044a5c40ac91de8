@State private var show = true

Button(show ? "Remove" : "Insert") {
    withAnimation(.easeInOut(duration: [DUR])) {
        show.toggle()
    }
}

if show {
    RoundedRectangle(cornerRadius: 10)
        .fill(Color.purple)
        .frame(width: 60, height: 50)
        .transition(.scale(scale: [SCALE], anchor: UnitPoint(x: [OFFX], y: [OFFY])))
}
