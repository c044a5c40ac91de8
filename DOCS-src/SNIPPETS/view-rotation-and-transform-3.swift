struct MyView: View {
    var body: some View {
        Text("Rotate me! 😃")
            .foregroundColor(.black)
            .padding(15)
            .background(RoundedRectangle(cornerRadius: 8, style: .circular).fill(Color.green))
    }
}

// The angle is in radians; the label turns about its top leading corner.
MyView()
    .projectionEffect(ProjectionTransform(CGAffineTransform(rotationAngle: [ANGLE])))
