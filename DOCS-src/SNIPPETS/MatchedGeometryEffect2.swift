@Namespace private var space

HStack(spacing: 30) {
    Rectangle()
        .fill(Color.green.opacity(0.5))
        .zIndex(2)
        .matchedGeometryEffect(id: "[MATCHID]", in: space,
                               properties: .[PROPERTIES], isSource: [LSOURCE])
        .frame(width: 50, height: 50)
    Rectangle()
        .fill(Color.gray)
        .zIndex(1)
        .frame(width: 20, height: 100)
    Circle()
        .fill(Color.blue.opacity(0.5))
        .zIndex(2)
        .matchedGeometryEffect(id: "[MATCHID]", in: space,
                               properties: .[PROPERTIES], isSource: [RSOURCE])
        .frame(width: 100, height: 100)
}
