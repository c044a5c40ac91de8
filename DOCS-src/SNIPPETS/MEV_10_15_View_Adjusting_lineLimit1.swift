let poem = """
    1: The river keeps its own slow time,
    2: it folds the hills in silver light,
    3: it carries leaves from every climb
    4: and lays them down by stones at night.
    5: No bridge can hold it, no wall stay
    6: the patient water on its way
    7: to where the morning meets the sea.
    8:
    9: Anonymous
    """

Text(poem)
    .lineLimit([MINLIMIT]...[MAXLIMIT])
