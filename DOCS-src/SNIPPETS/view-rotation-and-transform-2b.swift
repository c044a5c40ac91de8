struct MyView: View {
    var body: some View {
        Text("Rotate me! 😃")
            .foregroundColor(.black)
            .padding(15)
            .background(RoundedRectangle(cornerRadius: 8, style: .circular).fill(Color.green))
    }
}

MyView()
    .rotation3DEffect(.degrees([ANGLE]),
                      axis: (x: [AXISX], y: [AXISY], z: [AXISZ]),
                      anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]),
                      anchorZ: [ANCHORZ],
                      perspective: [PERSPECTIVE])
