// Of overlapping views, the one with the highest zIndex is drawn on top.
ZStack {
    Circle()
        .fill(Color.red)
        .frame(width: 100, height: 100)
        .padding(.leading, 100)
        .zIndex([ZINDEX1])
    Circle()
        .fill(Color.green)
        .frame(width: 100, height: 100)
        .padding(.top, 50)
        .zIndex([ZINDEX2])
    Circle()
        .fill(Color.blue)
        .frame(width: 100, height: 100)
        .padding([.top, .leading], 100)
        .zIndex([ZINDEX3])
}
.frame(width: 200, height: 200)
