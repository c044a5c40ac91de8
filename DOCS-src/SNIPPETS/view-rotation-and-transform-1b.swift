struct MyView: View {
    var body: some View {
        Text("Rotate me! 😃")
            .foregroundColor(.black)
            .padding(15)
            .background(RoundedRectangle(cornerRadius: 8, style: .circular).fill(Color.green))
    }
}

MyView()
    .rotationEffect(.degrees([ANGLE]), anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]))
