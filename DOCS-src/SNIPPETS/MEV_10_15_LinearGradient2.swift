// Points outside 0...1 lie beyond the shape's edges:
// only part of the gradient then shows.
let colors: [Color] = [.red, .orange, .yellow, .green, .blue, .purple, .pink]

RoundedRectangle(cornerRadius: 20)
    .fill(LinearGradient(gradient: Gradient(colors: colors),
                         startPoint: UnitPoint(x: [STARTX], y: [STARTY]),
                         endPoint: UnitPoint(x: [ENDX], y: [ENDY])))
    .frame(width: 200, height: 100)
