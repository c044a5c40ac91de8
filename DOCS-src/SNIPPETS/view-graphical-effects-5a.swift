// The group is drawn first, then shadowed as one picture:
// the shadow falls around the red box only.
VStack {
    Text("Hello")
        .foregroundColor(.white)
        .padding(20)
        .background(Color.red)
}
.font(.largeTitle)
.compositingGroup()
.shadow(color: .black, radius: 3, x: 0, y: 0)
